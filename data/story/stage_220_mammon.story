# Stage 220: Mammon, who killed Aron's tribe, walks in. Aron strikes him alone, then the whole party does;
# Mammon only laughs at how their souls have grown, promises to take them all next time and walks off.
# It grants nothing. Lines: data/texts/story_220.tsv.
scene 220 mammon

step 1
	arrive npc_mammon_show_right
	say left aron 1 pause cyan

step 2 say right mammon 3 pause
step 3 say left aron 2 cyan
step 4 say right mammon 2
step 5 say left aron 2 cyan

# Aron strikes alone.
step 6
	show none
	sound sword_play
	anim friend_4 aron_attack loop
	queue friend_4 aron_idle
	wait 0.5
	anim mammon damage loop
	queue mammon idle
	fx FX_hit
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	say right mammon 2

step 7 say left player 1 center white

# The hero, Robin, Aron and the hero again strike in turn.
step 8
	show none
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.2
	anim mammon damage loop
	queue mammon idle
	fx FX_hit
	wait 0.2
	sound sword_play
	anim friend_1 m_attack loop
	queue friend_1 m_idle
	wait 0.5
	anim mammon damage loop
	queue mammon idle
	fx FX_hit
	wait 0.5
	sound sword_play
	anim friend_4 aron_attack loop
	queue friend_4 aron_idle
	wait 0.5
	anim mammon damage loop
	queue mammon idle
	fx FX_hit
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.2
	anim mammon damage loop
	queue mammon idle
	fx FX_hit
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	say right mammon 3

step 9 say right mammon 2

# He walks off once the button shows.
step 10
	say right mammon 1
	wait 0.5
	next
	npc npc_mammon_obj_go_right_and_hide

step 11 say left aron 1 cyan
step 12 say left player 3 center white
