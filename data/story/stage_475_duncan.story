# Stage 475: the hero dreams of Duncan once more. The sad music starts and the dream fades in over Robin
# and Kundu; Duncan runs in, tells the hero that he has long been a true hero and should believe in
# himself, and runs off as the dream fades out. The hero promises to see the fight through. It grants
# nothing. Lines: data/texts/story_475.tsv.
scene 475 duncan

step 1
	player sad_music_on
	alpha friend_3 1
	npc npc_friend_3_show_right
	dream dream_duncan 1
	arrive
	say left player 1 pause center

step 2 say right duncan 3 pause
step 3 say right duncan 2 show
step 4 say left player 2 show center
step 5 say right duncan 2 show
step 6 say right duncan 2 show
step 7 say right duncan 2 show
step 8 say left player 1 show center
step 9 say right duncan 1 show
step 10 say right duncan 2 show

# The dream fades out while Duncan runs off to the right and is gone.
step 11
	dream dream_duncan 2
	npc npc_friend_3_obj_go_right_and_hide
	say left player 1 show center

step 12 say left player 3 show center
step 13 say left player 3 show center
