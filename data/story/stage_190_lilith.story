# Stage 190: Lilith walks in and teases the party as kids. The hero strikes her twice and she laughs; she
# strikes him twice; Aron's blow hurts her, and she walks off in a sulk. Aron and the hero joke about
# shaving. The end changes nothing but the progress (stages.story). Lines: data/texts/story_190.tsv.
scene 190 lilith

step 1
	arrive npc_lilith_show_right
	say right lilith 3 pause

step 2 say left player 3 pause center
step 3 say right lilith 2
step 4 say left player 1 center white

# The hero strikes Lilith twice.
step 5
	show none
	sound sword_play
	anim hero attack_2 loop
	queue hero idle
	wait 0.2
	anim lilith damage loop
	queue lilith idle
	fx FX_hit
	wait 0.5
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.2
	anim lilith damage loop
	queue lilith idle
	fx FX_hit
	wait 0.5
	say right lilith 2

# Lilith strikes back twice.
step 6
	show none
	anim lilith attack_1 loop
	queue lilith idle
	sound sword_play
	sound kill_play_3
	fx player_damage_FX_show
	wait 0.2
	anim hero damage loop
	queue hero idle
	wait 0.5
	sound sword_play
	anim lilith attack_2 loop
	queue lilith idle
	wait 0.5
	anim hero damage loop
	queue hero idle
	sound kill_play_3
	fx player_damage_FX_show
	wait 0.5
	say left player 1 white

step 7 say right lilith 3
step 8 say left aron 3 cyan

# Aron's one blow.
step 9
	show none
	sound sword_play
	anim friend_4 aron_attack loop
	queue friend_4 aron_idle
	wait 0.3
	fx FX_hit
	sound kill_play_3
	fx kill_effect_show
	anim lilith damage loop
	queue lilith idle
	wait 0.5
	say right lilith 1

step 10 say right lilith 2
step 11 say right lilith 2

# She walks off to the right.
step 12
	npc npc_lilith_obj_go_right_and_hide
	say left aron 1 cyan

step 13 say left aron 2 cyan

# The hero turns to Aron, and back.
step 14
	turn hero
	say left player 1 center white

step 15 say left aron 1 cyan

step 16
	turn hero
	say left player 3 center white
