# Stage 100: Chaos walks in and Duncan faces him. Chaos fells the hero with one blow, Duncan fights him
# alone in two exchanges until he is out of breath, Robin strikes once, and Duncan throws himself between
# Chaos and the prince and takes the death blow. The hero gets up, Chaos walks off as the sad music starts,
# and Duncan, dying, takes leave of the prince and the hero, hands the hero his armor (armor 5) and fades
# where he lies. Duncan is out of the party and the armor owned when the scene ends (stages.story).
# Lines: data/texts/story_100.tsv.
scene 100 king_boss

step 1
	arrive npc_boss_king_show_right
	say left duncan 1 pause cyan

step 2 say right king_boss 3 pause
step 3 say right king_boss 2 show
step 4 say left duncan 2 show cyan

# The hero turns to the party behind him.
step 5
	turn hero
	say left player 2 show center white

# Chaos fells the hero with one blow: he turns as it strikes and falls in front of the others.
step 6
	show none
	sound sword_play
	anim king_boss attack_2 loop
	queue king_boss idle
	wait 0.5
	turn hero
	sound kill_play_3
	fx player_damage_FX_show
	depth hero -6.5
	anim hero die once
	say left player 1 show

step 7 say right king_boss 2 show

# Duncan turns to the fallen hero, then back to Chaos, and runs up to the hero as the button shows.
step 8
	turn friend_3
	say left duncan 3 show cyan

step 9 say left player 2 show white

step 10
	turn friend_3
	say left duncan 3 show cyan
	wait 0.5
	next
	npc npc_friend_3_obj_go_player_pos_x

# The first exchange: Duncan strikes, Chaos reels and strikes back, twice over (4.2 s).
step 11
	depth_of friend_3 king_boss -0.01
	show none
	sound sword_play
	anim friend_3 duncan_attack loop
	queue friend_3 duncan_idle
	wait 0.5
	sound kill_play
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.5
	sound sword_play
	anim king_boss attack_1 loop
	queue king_boss idle
	sound sword_play
	wait 0.2
	sound kill_play_3
	fx player_damage_FX_show
	anim friend_3 duncan_dmg loop
	queue friend_3 duncan_idle
	wait 0.5
	sound sword_play
	anim friend_3 duncan_attack loop
	queue friend_3 duncan_idle
	wait 0.5
	sound kill_play
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.5
	sound sword_play
	anim king_boss attack_2 loop
	queue king_boss idle
	wait 0.5
	sound kill_play_3
	fx player_damage_FX_show
	anim friend_3 duncan_dmg loop
	queue friend_3 duncan_idle
	wait 1
	say right king_boss 2 show

# The second exchange (5.3 s), until Duncan is out of breath.
step 12
	show none
	sound sword_play
	anim friend_3 duncan_attack loop
	queue friend_3 duncan_idle
	wait 0.5
	sound kill_play
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.5
	sound sword_play
	anim king_boss attack_1 loop
	queue king_boss idle
	wait 0.2
	anim friend_3 duncan_dmg loop
	queue friend_3 duncan_idle
	sound kill_play_3
	wait 0.1
	sound sword_play
	anim king_boss attack_2 loop
	queue king_boss idle
	wait 0.5
	sound sword_play
	sound kill_play_2
	fx player_damage_FX_show
	anim friend_3 duncan_dmg loop
	queue friend_3 duncan_idle
	wait 0.5
	sound sword_play
	anim friend_3 duncan_attack loop
	queue friend_3 duncan_idle
	wait 0.5
	anim king_boss damage loop
	queue king_boss idle
	sound kill_play_3
	fx kill_effect_show
	sound sword_play
	wait 0.5
	sound sword_play
	anim friend_3 duncan_attack loop
	queue friend_3 duncan_idle
	wait 0.5
	sound sword_play
	sound kill_play_3
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.5
	sound sword_play
	anim king_boss attack_2 loop
	queue king_boss idle
	wait 0.5
	sound sword_play
	sound kill_play_2
	fx player_damage_FX_show
	anim friend_3 duncan_dmg loop
	queue friend_3 duncan_idle
	wait 0.5
	say left duncan 1 show center cyan

step 13 say right king_boss 2 show
step 14 say left robin 3 show white

# Robin's strike; Duncan turns to him.
step 15
	turn friend_3
	show none
	center
	sound sword_play
	anim friend_1 m_attack loop
	queue friend_1 m_idle
	wait 0.5
	anim king_boss damage loop
	queue king_boss idle
	sound kill_play_3
	fx kill_effect_show
	wait 1
	say left duncan 3 show cyan

step 16 say right king_boss 2 show

# Duncan runs between Chaos and the prince as the button shows.
step 17
	say left duncan 3 show center cyan
	wait 0.5
	next
	npc npc_friend_3_obj_go_right_player_front_2

# The death blow, its last swing in slow motion (0.2 s of game time, a second of the player's), the time
# scale back to 1 before the blow lands.
step 18
	depth_of friend_3 king_boss -0.01
	show none
	turn friend_3
	anim king_boss attack_1 loop
	queue king_boss idle
	sound sword_play
	wait 0.2
	turn friend_3
	sound kill_play_2
	fx player_damage_FX_show
	anim friend_3 duncan_dmg loop
	queue friend_3 duncan_idle
	wait 0.7
	anim king_boss attack_2 loop
	queue king_boss idle
	wait 0.2
	fx bg_white_on_void_2
	time_scale 0.2
	wait 0.2
	time_scale 1
	wait 0.2
	sound sword_play
	sound kill_play_3
	fx player_damage_FX_show
	anim friend_3 duncan_die once
	depth friend_3 -6.98
	say left duncan 1 show center cyan

step 19 say left robin 3 show white

# The hero gets back on his feet.
step 20
	anim hero revival once
	queue hero idle
	depth hero -7
	say right king_boss 2 show

step 21
	turn hero
	say right king_boss 2 show

# Chaos walks off as the sad music starts.
step 22
	player sad_music_on
	npc npc_boss_king_obj_go_right_and_hide
	say left player 3 show center white

# The farewell: every line from the left bubble. Duncan bleeds as his strength goes.
step 23
	say left duncan 3 show cyan
	wait 0.5
	fx player_damage_FX_show
	next

step 24 say left duncan 3 show cyan

step 25
	say left duncan 2 show cyan
	wait 0.5
	fx player_damage_FX_show
	next

step 26 say left robin 1 show white
step 27 say left robin 1 show white

step 28
	say left duncan 3 show cyan
	wait 0.5
	fx player_damage_FX_show
	next

step 29 say left robin 1 show white
step 30 say left robin 1 show white
step 31 say left duncan 2 show cyan
step 32 say left duncan 2 show cyan

# Duncan's armor, armor 5: the notice alone, the home button's marker after the armor is marked new.
step 33
	show none
	panel up
	icon armor 5
	sound item_get_play
	fx FX_item_get_play
	armor_new 5
	player new_battle_home_show
	armor_name 5
	notice cloth_open
	wait 3
	panel down
	next

step 34
	say left duncan 3 show cyan
	wait 0.5
	fx player_damage_FX_show
	next

step 35
	say left duncan 2 show cyan
	wait 0.5
	fx player_damage_FX_show
	next

step 36 say left robin 1 show cyan

# Duncan fades where he lies; the second fade brings him back to 0.9 and out again.
step 37
	say left player 1 show center white
	wait 0.5
	fade dunacn_hide_corou
	next

step 38
	say left robin 1 show cyan
	wait 0.5
	fade dunacn_hide_corou
	next

step 39 say left robin 1 show cyan

# The hero turns back the way the party goes.
step 40
	turn hero
	say left player 1 show center white
