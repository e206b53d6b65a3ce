# Stage 31: Robin, worn out by ever stronger monsters, hesitates to join the hero, having seen so many dear
# to him sacrificed in his place; the hero is only in it for money and jewels, Robin needs neither, and
# he joins when the scene ends (stages.story). Lines: data/texts/story_31.tsv.
scene 31 friend_1

# Robin calls out before the hero names him: his first plate is still "???".
step 1
	arrive npc_friend_1_show_right
	say right ? 2 1 pause

# The hero's swing comes with his plate, before the pause.
step 2
	bubble left
	plate left player
	anim hero swing once
	queue hero idle
	wait 0.1
	talk 3
	line left 2
	wait 0.5
	next

step 3 say right robin 2 show
step 4 say right robin 2 show
step 5 say left player 1 show
step 6 say right robin 1 show
step 7 say left player 1 show
step 8 say right robin 1 show
