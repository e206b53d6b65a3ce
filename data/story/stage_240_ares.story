# Stage 240: Ares, the fallen hero, walks in and is glad to find Aron alive to fight again. Aron and the
# hero strike him three times and his counter fells the hero. Mammon walks in from behind to claim the
# party's souls; Ares makes him promise to free the souls of the kingdom's Guardians and leaves, and
# Mammon follows, taunting. It grants nothing. Lines: data/texts/story_240.tsv.
scene 240 ares

step 1
	arrive npc_ares_show_right
	say left aron 3 pause cyan

step 2 say right ares 3 pause
step 3 say right ares 2
step 4 say left aron 2 cyan
step 5 say right ares 2

# Aron's cry before the fight: his plate, not Robin's (README, "Changes to the story as given").
step 6 say left aron 2 cyan

# Aron, the hero and Aron strike; Ares's counter fells the hero, who lies where he falls.
step 7
	show none
	depth_of friend_4 ares -0.001
	sound sword_play
	anim friend_4 aron_s_attack loop
	queue friend_4 aron_idle
	wait 0.5
	anim ares damage loop
	queue ares idle
	sound kill_play_3
	fx kill_effect_show
	fx FX_hit
	wait 0.5
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.2
	anim ares damage loop
	queue ares idle
	fx FX_hit
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	sound sword_play
	anim friend_4 aron_s_attack loop
	queue friend_4 aron_idle
	wait 0.5
	anim ares damage loop
	queue ares idle
	sound kill_play_3
	fx kill_effect_show
	fx FX_hit
	wait 0.5
	sound sword_play
	anim ares attack_2 loop
	queue ares idle
	wait 0.5
	depth hero -6.5
	anim hero die once
	sound kill_play_3
	fx player_damage_FX_show
	center
	bubble left
	colour left white
	plate left player
	talk 1
	line left 7
	wait 0.5
	next

# Mammon walks in from behind the hero and speaks from the raised left bubble, in red.
step 8
	npc npc_mammon_obj_show_left_and_player_pos
	say left mammon 2 center raise red

step 9 say right ares 3
step 10 say left mammon 2 center raise red
step 11 say right ares 3
step 12 say left mammon 2 center raise red
step 13 say right ares 3
step 14 say right ares 3
step 15 say left mammon 2 center raise red
step 16 say left mammon 2 center raise red
step 17 say right ares 3
step 18 say left mammon 3 center raise red

# Mammon walks round to the hero's right while Ares walks off.
step 19
	show none
	npc npc_mammon_obj_go_right_and_right_pos
	npc npc_ares_obj_go_right_and_hide
	wait 1
	bubble right
	colour right red
	plate right mammon
	talk 2
	line right 19
	wait 0.5
	next

# Mammon walks off; the hero gets up with a swing of his sword.
step 20
	show none
	center
	npc npc_mammon_obj_go_right_and_hide
	anim hero swing loop
	queue hero idle
	depth hero -7
	wait 0.5
	bubble left
	lower left
	colour left white
	plate left player
	talk 3
	line left 20
	wait 0.5
	next

step 21 say left robin 1 cyan
