# Stage 44: Kundu smells the demon king nearby, runs out ahead of the party and then off on his own to slay
# him. He leaves the party when the scene ends (stages.story). Lines: data/texts/story_44.tsv.
scene 44 kundu

# Kundu is already talking as he runs out in front of the party.
step 1
	arrive
	say right kundu 3 pause
	npc npc_friend_5_show_left

# The hero's colour comes after the pause, while his line is still empty.
step 2
	center
	bubble left
	plate left player
	wait 0.1
	colour left white
	talk 3
	line left 2
	wait 0.5
	next

step 3 say right kundu 2 show
step 4 say right kundu 1 show
step 5 say left player 3 show center white

# He runs off as soon as the button shows.
step 6
	say right kundu 2 show
	wait 0.5
	next
	npc npc_friend_5_obj_go_right_and_hide

step 7 say left player 1 show center white
