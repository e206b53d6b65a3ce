# Stage 170: Kundu faces Chaos alone. Chaos curses him again and he fells the hero under the red aura; Robin
# begs him to fight it, he breaks free and strikes Chaos down, and Chaos's last blow kills him in slow
# motion. Chaos walks off wounded; Kundu speaks his last words and fades where he lies. He leaves the party
# when the scene ends (stages.story). Lines: data/texts/story_170.tsv.
scene 170 kundu

step 1
	arrive npc_boss_king_show_right
	say left player 1 pause center white

# Chaos's first line empties both lines itself before its pause.
step 2
	show right
	plate right king_boss
	clear_lines
	wait 0.1
	talk 1
	line right 2
	wait 0.5
	next

# Kundu runs up in front of the hero, facing Chaos.
step 3
	npc npc_friend_5_obj_go_right_player_front_2
	say left kundu 1 show center cyan

step 4 say right king_boss 3 show
step 5 say left kundu 1 show cyan

# Kundu strikes Chaos twice.
step 6
	show none
	sound sword_play
	anim friend_5 orc_attack_2 loop
	queue friend_5 orc_idle
	wait 0.4
	sound kill_play
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.3
	sound sword_play
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	wait 0.2
	sound kill_play
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 1
	say right king_boss 2 show

step 7 say right king_boss 3 show

# The curse takes him: the red aura, red lines, and he turns to the party for his line.
step 8
	fx friend_5_red_effect_start
	show left
	center
	turn friend_5
	plate left kundu
	colour left red
	talk 3
	line left 8
	wait 0.5
	next
	turn friend_5

step 9
	turn friend_5
	say right king_boss 1 show white
	wait 0.5
	next
	turn friend_5

# Kundu crosses to Chaos's side and faces the hero; Chaos steps back to make room.
step 10
	npc npc_friend_5_show_left
	npc npc_boss_king_obj_go_right_stage_170
	say right kundu 3 show red

step 11 say left player 3 show center white
step 12 say left robin 1 show cyan

# Two blows: the second fells the hero, who lies in front of the party.
step 13
	show none
	sound sword_play
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	sound kill_play_3
	anim hero damage once
	queue hero idle
	wait 0.5
	sound sword_play
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	sound kill_play_3
	fx player_damage_FX_show
	depth hero -6.5
	anim hero die once
	wait 0.5
	wait 0.5
	say left player 1 show center white

step 14 say left robin 3 show cyan

# Kundu runs back past the fallen hero; Chaos walks in again.
step 15
	npc npc_friend_5_obj_go_left_pos_x
	npc npc_boss_king_show_right_stage_170
	say left kundu 1 show red

step 16 say right king_boss 2 show white
step 17 say left robin 3 show cyan
step 18 say left kundu 1 show center red

# He fights the curse, turning to and fro.
step 19
	turn friend_5
	say left kundu 3 show center red
	wait 0.5
	next
	turn friend_5

step 20
	turn friend_5
	say left kundu 3 show center red
	wait 0.5
	next
	turn friend_5

# Free: the aura goes out and he stays turned towards Chaos.
step 21
	turn friend_5
	fx friend_5_red_effect_stop
	say left kundu 2 show center cyan

# Kundu strikes Chaos down.
step 22
	show none
	sound sword_play
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	wait 0.2
	sound kill_play
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.5
	sound sword_play
	anim friend_5 orc_attack_2 loop
	queue friend_5 orc_idle
	wait 0.4
	sound kill_play
	fx kill_effect_show
	anim king_boss die once
	wait 1
	say right king_boss 3 show white

# Chaos gets up once the button shows.
step 23
	say right king_boss 2 show white
	wait 0.5
	next
	anim king_boss idle loop

# The last exchange of blows; the death blow falls in slow motion under the long white flash.
step 24
	show none
	anim king_boss attack_2 loop
	queue king_boss idle
	sound sword_play
	wait 0.5
	anim friend_5 orc_dmg loop
	queue friend_5 orc_idle
	sound kill_play_3
	fx player_damage_FX_show
	sound sword_play
	wait 0.7
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	sound sword_play
	wait 0.2
	sound kill_play_2
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.5
	anim friend_5 orc_attack_2 loop
	queue friend_5 orc_idle
	sound sword_play
	wait 0.4
	sound kill_play_2
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.5
	sound sword_play
	anim king_boss attack_1 loop
	queue king_boss idle
	wait 0.2
	sound kill_play_3
	fx player_damage_FX_show
	anim friend_5 orc_dmg loop
	queue friend_5 orc_idle
	wait 0.5
	anim king_boss attack_2 loop
	queue king_boss idle
	sound sword_play
	wait 0.2
	fx bg_white_on_void_2
	time_scale 0.2
	wait 0.2
	anim friend_5 orc_die once
	time_scale 1
	wait 0.2
	sound kill_play_3
	fx player_damage_FX_show
	sound sword_play
	say left kundu 1 show center cyan

# The hero gets up, and turns to Kundu once the button shows.
step 25
	anim hero revival loop
	queue hero idle
	depth hero -7
	say left player 1 show center white
	wait 0.5
	next
	turn hero

step 26
	anim king_boss die once
	say right king_boss 2 show white

# Chaos limps off to the right; the sad music starts.
step 27
	player sad_music_on
	x_of_hero king_boss 400
	npc npc_boss_king_obj_go_right_and_hide
	say left player 3 show center white

# Kundu's last words: blood at the hero's place after five of them.
step 28
	say left kundu 3 show cyan
	wait 0.5
	next
	fx player_damage_FX_show

step 29 say left player 2 show center white

step 30
	say left kundu 1 show cyan
	wait 0.5
	next
	fx player_damage_FX_show

step 31 say left player 3 show center white
step 32 say left kundu 2 show cyan

step 33
	say left kundu 3 show cyan
	wait 0.5
	next
	fx player_damage_FX_show

step 34 say left player 2 show center white

step 35
	say left kundu 2 show cyan
	wait 0.5
	next
	fx player_damage_FX_show

step 36
	say left kundu 2 show cyan
	wait 0.5
	next
	fx player_damage_FX_show

step 37 say left player 1 show center white

# Kundu fades away where he lies.
step 38
	fade kundu_hide_corou
	say left robin 3 show cyan

step 39 say left player 3 show center white

# The hero turns back to the road once the button shows.
step 40
	say left player 2 show center white
	wait 0.5
	next
	turn hero
