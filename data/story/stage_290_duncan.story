# Stage 290: Elisha's dream of Duncan. The sad music starts and the dream fades in around her as Duncan
# runs in: he calls her a genius, hopes she will come to the kingdom to learn, and promises to win her
# father over or teach her himself. He runs off, she thanks him and is sorry she could not protect him,
# and the dream fades while the hero turns to her. The end stores Duncan's run off (stages.story).
# Lines: data/texts/story_290.tsv.
scene 290 duncan

step 1
	player sad_music_on
	npc npc_friend_3_show_right
	dream dream_duncan_elisha 1
	arrive
	say left elisha 1 pause cyan

step 2 say right duncan 2 pause
step 3 say right duncan 2 show
step 4 say left elisha 1 show
step 5 say right duncan 2 show
step 6 say left elisha 1 show
step 7 say right duncan 2 show
step 8 say right duncan 2 show

# Duncan runs off out of the dream.
step 9
	npc npc_friend_3_obj_go_right_and_hide
	say left elisha 1 show

# The hero turns to Elisha while the dream fades out.
step 10
	turn hero
	dream dream_duncan_elisha 2
	say left player 3 show center white

step 11 say left elisha 3 show cyan
step 12 say left player 1 show center white
step 13 say left elisha 3 show cyan

# The hero turns back to the road as the button shows.
step 14
	say left player 1 show center white
	wait 0.5
	next
	turn hero
