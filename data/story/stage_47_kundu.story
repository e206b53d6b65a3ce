# Stage 47: Kundu, off on his own since stage 44, runs back in: the demon king's scent has vanished. He
# orders the humans to hurry, vows to rule the world and then turn on them, and runs off again. It grants
# nothing. Lines: data/texts/story_47.tsv.
scene 47 kundu

step 1
	npc npc_friend_5_show_right
	center
	arrive
	say left player 1 pause

step 2 say right kundu 2 pause
step 3 say left player 1 show center white
step 4 say right kundu 2 show
step 5 say left player 3 show center white
step 6 say right kundu 2 show
step 7 say right kundu 2 show

# Kundu runs off; the hero turns round to Duncan, and back.
step 8
	npc npc_friend_5_obj_go_right_and_hide
	turn hero
	say left duncan 3 show cyan

step 9
	center
	turn hero
	say left player 1 show white
