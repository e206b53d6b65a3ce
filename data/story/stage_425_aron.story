# Stage 425: the hero dreams of Aron and his wolf. The sad music starts and the dream fades in over Robin and
# Elisha; Aron runs in, the wolf behind him, laughs as the hero has never seen him laugh, and tells him the
# whole wolf tribe is cheering for him. The wolf howls; Aron runs off, the wolf after him, and the dream
# fades out. It grants nothing. Lines: data/texts/story_425.tsv.
scene 425 aron

# The wolf walks in once the button shows.
step 1
	player sad_music_on
	alpha friend_4 1
	npc npc_friend_4_show_right
	dream dream_kundu 1
	arrive
	center
	say left player 1 pause
	wait 0.5
	next
	npc npc_wolf_show_right_2

step 2 say right aron 3 pause
step 3 say right aron 3 show
step 4 say left player 2 show center white
step 5 say right aron 2 show
step 6 say right aron 3 show

# The wolf howls.
step 7
	anim wolf attack_2 loop
	queue wolf idle
	say right wolf 1 show cyan

step 8 say right aron 3 show white

# Aron runs off to the right, calling the same name as step 1; the wolf follows once the button shows.
step 9
	npc npc_friend_4_obj_go_right_and_hide
	say left player 1 1 show center white
	wait 0.5
	next
	npc npc_wolf_obj_go_right_and_hide

# The dream fades out: Robin and Elisha are back.
step 10
	dream dream_kundu 2
	say left player 1 show center white
