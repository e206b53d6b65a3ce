# Stage 130: Ares, the kingdom's fallen hero, walks in and Robin confronts him. Kundu strikes him and
# challenges him; Ares fells the hero after an exchange of blows. Robin dares him to beat the demon king
# in a duel; Lilith walks in from behind the party and calls him away, and both walk off. The hero gets
# up. It grants nothing. Lines: data/texts/story_130.tsv.
scene 130 ares

step 1
	arrive npc_ares_show_right
	say left robin 3 pause cyan

step 2 say right ares 1 pause
step 3 say left robin 2 cyan
step 4 say right ares 2
step 5 say left robin 2 cyan
step 6 say left robin 2 cyan
step 7 say right ares 3

# Kundu strikes Ares, who cries out for a second; then Kundu speaks.
step 8
	show none
	sound sword_play
	anim friend_5 orc_attack_2 loop
	queue friend_5 orc_idle
	wait 0.4
	anim ares damage loop
	queue ares idle
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	bubble right
	plate right ares
	talk 1
	line right 8
	wait 1
	bubble left
	colour left cyan
	plate left kundu
	talk 2
	line left 8b
	wait 0.5
	next

step 9 say right ares 1

# The fight: Ares strikes the hero, Kundu and the hero strike back, and Ares fells the hero.
step 10
	show none
	anim ares attack_1 loop
	queue ares idle
	wait 0.2
	anim hero damage loop
	queue hero idle
	sound kill_play_3
	fx player_damage_FX_show
	wait 0.4
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	wait 0.5
	anim ares damage loop
	queue ares idle
	sound kill_play_3
	fx kill_effect_show
	fx FX_hit
	wait 0.5
	sound sword_play
	anim hero attack_2 loop
	queue hero idle
	wait 0.2
	anim ares damage loop
	queue ares idle
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	sound sword_play
	anim ares attack_2 loop
	queue ares idle
	wait 0.5
	depth hero -6.5
	anim hero die once
	sound kill_play_3
	fx player_damage_FX_show
	wait 0.5
	center
	bubble left
	colour left white
	plate left player
	talk 1
	line left 10
	wait 0.5
	next

# The hero lies where he fell until step 20.
step 11 say left robin 1 cyan
step 12 say left robin 2 cyan
step 13 say right ares 2

# Lilith walks in from behind the party to the hero's place and speaks from the raised left bubble.
step 14
	npc npc_lilith_obj_show_left_and_player_pos
	say left lilith 2 center raise red

step 15 say left lilith 2 center raise red
step 16 say right ares 1
step 17 say right ares 3

# Lilith walks on to Ares's place while he walks off; she speaks from there a second later.
step 18
	show none
	npc npc_lilith_obj_go_right_and_right_pos
	npc npc_ares_obj_go_right_and_hide
	wait 1
	say right lilith 2 red

# The left bubble is still raised; Lilith walks off as the button shows.
step 19
	say left kundu 1 cyan
	wait 0.5
	next
	npc npc_lilith_obj_go_right_and_hide

# The hero gets up.
step 20
	show none
	center
	anim hero swing loop
	queue hero idle
	depth hero -7
	wait 0.5
	say left player 3 lower white

step 21 say left kundu 1 cyan
