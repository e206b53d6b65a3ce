# Stage 16: Aron steps out in front of the hero to take his leave, knows Duncan for the famous Duncan, and
# runs off to the right. He leaves the party when the scene ends (stages.story). Lines:
# data/texts/story_16.tsv.
scene 16 aron

# The party goes idle first, so that the idle does not stop Aron's run.
step 1
	player all_idle
	npc npc_friend_4_show_left
	party_stop
	say right aron 1 pause

step 2 say right aron 3 show
step 3 say left duncan 2 pause cyan
step 4 say left duncan 1 show

# The button comes before he runs, so the player may go on while he is still on his way.
step 5
	say right aron 2 show
	wait 0.5
	next
	npc npc_friend_4_obj_go_right_and_hide

step 6
	center
	say left player 2 show white
