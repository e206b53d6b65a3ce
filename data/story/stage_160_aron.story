# Stage 160: Aron comes by with his wolf, cursed into a monster. It strikes him twice while he insists it is
# cute, once more until he tells it to stop; the hero asks his own pets how big they will grow, and Aron
# tells of animals turned into monsters before he walks off with the wolf. It grants nothing.
# Lines: data/texts/story_160.tsv.
scene 160 aron

step 1
	arrive npc_friend_4_show_right npc_wolf_show_right_2
	say left player 1 pause center

step 2 say right aron 2 pause
step 3 say left robin 3 show cyan

# Aron turns round to the wolf behind him, and back in step 10.
step 4
	turn friend_4
	say right aron 2 show

step 5 say left player 3 show center white
step 6 say right aron 2 show

# The wolf strikes Aron twice.
step 7
	show none
	anim wolf attack_1 loop
	queue wolf idle
	fx FX_hit
	sound kill_play_3
	wait 0.5
	anim wolf attack_2 loop
	queue wolf idle
	fx FX_hit
	sound kill_play_3
	wait 0.5
	say left player 1 show center white

step 8 say right aron 2 pause

# ... and once more.
step 9
	show none
	anim wolf attack_2 loop
	queue wolf idle
	fx FX_hit
	sound kill_play_3
	wait 0.5
	say right aron 3 pause

step 10
	turn friend_4
	say left player 3 show center white

# The hero turns round to his pets, and back in step 14.
step 11
	turn hero
	say left player 2 show center white

step 12 say left pudy 1 show cyan
step 13 say left nero 2 show cyan

step 14
	turn hero
	say left player 1 show center white

step 15 say right aron 2 show
step 16 say right aron 3 show
step 17 say left robin 2 show cyan

# Aron and the wolf walk off as soon as the button shows.
step 18
	say right aron 3 show
	wait 0.5
	next
	npc npc_friend_4_obj_go_right_and_hide
	npc npc_wolf_obj_go_right_and_hide

step 19 say left player 1 show center white
