# Stage 380: the hero dreams of Kundu. The sad music starts and the dream fades in over Robin and Elisha;
# Kundu runs in, reminds the hero he is still his underling, tells him to come to him as late as he can and
# that he is always with them, and runs off. The dream fades out. It grants nothing.
# Lines: data/texts/story_380.tsv.
scene 380 kundu

step 1
	player sad_music_on
	alpha friend_5 1
	npc npc_friend_5_show_right
	dream dream_kundu 1
	arrive
	center
	say left player 1 pause

step 2 say right kundu 2 pause
step 3 say left player 3 show white
step 4 say right kundu 3 show
step 5 say right kundu 3 show
step 6 say right kundu 3 show
step 7 say left player 2 show center white
step 8 say right kundu 3 show
step 9 say right kundu 3 show

# Kundu runs off to the right and is gone.
step 10
	npc npc_friend_5_obj_go_right_and_hide
	say left player 2 show center white

# The dream fades out: Robin and Elisha are back.
step 11
	dream dream_kundu 2
	say left player 2 show center white
