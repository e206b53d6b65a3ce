# Stage 6: Robin runs up, admires the hero's fighting and asks to travel with him; he joins the party
# when the scene ends (stages.story). Lines: data/texts/story_6.tsv.
scene 6 friend_1

step 1
	arrive npc_friend_1_show_right
	say right ? 2 pause

# The hero shows off his swing while he answers: it starts with the plate, before the line.
step 2
	bubble left
	plate left player
	anim hero swing once
	queue hero idle
	wait 0.1
	talk 2
	line left 2
	wait 0.5
	next

step 3 say left player 3
step 4 say right robin 2
step 5 say left player 2
step 6 say right robin 1
