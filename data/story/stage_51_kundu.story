# Stage 51: Kundu comes back to settle the orcs' war with the humans. He fells the hero with one blow,
# Duncan runs up and beats him in a short exchange, the hero gets up begging him to calm down, and Kundu
# runs off swearing revenge on every human. He was not in the party; the end stores his walk-off
# (stages.story). Lines: data/texts/story_51.tsv.
scene 51 kundu

# The hero's bubble is centred before the party stops.
step 1
	npc npc_friend_5_show_right
	center
	player all_idle
	party_stop
	say left player 1 pause

step 2 say right kundu 2 pause
step 3 say left player 1 show center white
step 4 say right kundu 2 show
step 5 say right kundu 2 show
step 6 say left player 3 show center white

# One blow: the hero goes down and stays down (a "die" without a loop) until step 14.
step 7
	show none
	center
	sound sword_play
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	sound kill_play_3
	fx player_damage_FX_show
	depth hero -6.5
	anim hero die once
	wait 1
	say left player 3 show white

step 8 say right kundu 1 show

step 9
	npc npc_friend_3_obj_go_player_pos_x
	say left duncan 3 show cyan

# Duncan against Kundu: Duncan strikes, Kundu hits back, and three more strokes of Duncan's bring him to a
# stop. The blood bursts stand at the hero's side, whoever is struck.
step 10
	show none
	sound sword_play
	anim friend_3 duncan_attack loop
	queue friend_3 duncan_idle
	wait 0.5
	fx FX_hit
	sound kill_play_3
	fx kill_effect_show
	anim friend_5 orc_dmg loop
	queue friend_5 orc_idle
	wait 0.7
	sound sword_play
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	wait 0.2
	anim friend_3 duncan_dmg loop
	queue friend_3 duncan_idle
	sound kill_play_3
	fx player_damage_FX_show
	wait 0.7
	anim friend_3 duncan_attack loop
	queue friend_3 duncan_idle
	wait 0.5
	fx FX_hit
	sound kill_play_3
	fx kill_effect_show
	anim friend_5 orc_dmg loop
	queue friend_5 orc_idle
	wait 0.5
	sound sword_play
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	sound kill_play_3
	fx player_damage_FX_show
	wait 0.5
	sound sword_play
	anim friend_3 duncan_attack loop
	queue friend_3 duncan_idle
	wait 0.5
	fx FX_hit
	sound kill_play_3
	fx kill_effect_show
	anim friend_5 orc_dmg loop
	queue friend_5 orc_idle
	wait 0.5
	sound sword_play
	anim friend_3 duncan_attack loop
	queue friend_3 duncan_idle
	wait 0.5
	fx FX_hit
	sound kill_play_3
	fx kill_effect_show
	anim friend_5 orc_dmg loop
	queue friend_5 orc_idle
	wait 0.5
	say right kundu 1 show

step 11 say left duncan 3 show cyan
step 12 say right kundu 2 show
step 13 say right kundu 2 show

# Duncan steps back behind the hero, who gets up.
step 14
	npc npc_friend_3_obj_go_left_pos_x
	center
	anim hero revival once
	queue hero idle
	say left player 3 show white

step 15 say right kundu 2 show

# The button comes first, and Kundu runs off as it shows.
step 16
	say right kundu 2 show
	wait 0.5
	next
	npc npc_friend_5_obj_go_right_and_hide

step 17 say left duncan 2 show cyan
step 18 say left player 1 show center white
