# Stage 150: the hero dreams of Duncan. The sad music starts and the dream fades in over Robin and Kundu;
# Duncan runs in, tells the hero he is proud of him, cannot give him the hug he begs for, and runs off. The
# dream fades out, and Kundu shakes the hero out of it. It grants nothing. Lines: data/texts/story_150.tsv.
scene 150 duncan

step 1
	player sad_music_on
	alpha friend_3 1
	npc npc_friend_3_show_right
	dream dream_duncan 1
	arrive
	say left player 1 pause center

step 2 say right duncan 2 pause
step 3 say left player 3 show center
step 4 say right duncan 2 show
step 5 say right duncan 1 show
step 6 say left player 3 show center
step 7 say left player 3 show center
step 8 say right duncan 2 show
step 9 say right duncan 2 show

# Duncan runs off to the right and is gone.
step 10
	npc npc_friend_3_obj_go_right_and_hide
	say left player 1 show center

# The dream fades out: Robin and Kundu are back.
step 11
	dream dream_duncan 2
	say left kundu 3 show cyan

# The hero turns round to Kundu, who strikes at the air as the button shows; the hero turns back to
# the road as the last button shows.
step 12
	turn hero
	say left kundu 3 show cyan
	wait 0.5
	next
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle

step 13
	say left player 1 show center white
	wait 0.5
	next
	turn hero
