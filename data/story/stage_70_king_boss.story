# Stage 70: Duncan challenges the demon king, who will not fight him himself and sends the masked rival.
# The rival knocks the hero down; Duncan beats the rival back and asks about a spear skill of the
# Guardians', and the rival warns them off the demon king and runs. The hero gets up claiming he was
# planning a strategy. The end stores the rival's walk-off (stages.story). Lines: data/texts/story_70.tsv.
scene 70 king_boss

step 1
	arrive npc_boss_king_show_right
	say left duncan 1 pause cyan

step 2 say right king_boss 3 pause
step 3 say right king_boss 2 show

# Chaos leaves as his warrior runs in; no line.
step 4
	show none
	npc npc_boss_king_obj_go_right_and_hide
	npc npc_friend_2_show_right
	wait 0.5
	next

step 5 say right ? 1 show
step 6 say left player 3 show center white
step 7 say right ? 1 show

# The hero strikes twice and the rival flinches twice, then one blow fells him: he stays down (a "die"
# without a loop) until step 18. No line.
step 8
	show none
	sound sword_play
	fx FX_hit
	anim hero attack_2 loop
	queue hero idle
	wait 0.3
	fx FX_hit
	anim friend_2 bad_dmg loop
	queue friend_2 bad_idle
	wait 0.5
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.2
	fx FX_hit
	anim friend_2 bad_dmg loop
	queue friend_2 bad_idle
	wait 0.5
	sound sword_play
	anim friend_2 bad_attack_1 loop
	queue friend_2 bad_idle
	sound kill_play_3
	fx player_damage_FX_show
	depth hero -6.5
	anim hero die once
	wait 0.5
	wait 0.5
	next

step 9 say left player 3 show center white

step 10
	npc npc_friend_3_obj_go_player_pos_x
	say left duncan 3 show cyan

# Duncan against the rival, every beat half a second: Duncan strikes, the rival strikes back, then Duncan
# lands three blows.
step 11
	show none
	sound sword_play
	anim friend_3 duncan_attack loop
	queue friend_3 duncan_idle
	wait 0.5
	sound kill_play_3
	fx FX_hit
	fx kill_effect_show
	anim friend_2 bad_dmg loop
	queue friend_2 bad_idle
	wait 0.5
	sound sword_play
	anim friend_2 bad_attack_1 loop
	queue friend_2 bad_idle
	wait 0.5
	sound kill_play_3
	fx player_damage_FX_show
	anim friend_3 duncan_dmg loop
	queue friend_3 duncan_idle
	wait 0.5
	sound sword_play
	anim friend_3 duncan_attack loop
	queue friend_3 duncan_idle
	wait 0.5
	fx FX_hit
	anim friend_2 bad_dmg loop
	queue friend_2 bad_idle
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	sound sword_play
	anim friend_3 duncan_attack loop
	queue friend_3 duncan_idle
	wait 0.5
	fx FX_hit
	anim friend_2 bad_dmg loop
	queue friend_2 bad_idle
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	say right ? 1 show

step 12 say left duncan 2 show cyan
step 13 say left duncan 2 show cyan
step 14 say right ? 3 show

step 15
	npc npc_friend_2_go_right
	say left duncan 3 show cyan

# Duncan turns round to the hero lying behind him.
step 16
	turn friend_3
	say left duncan 2 show cyan

step 17 say left player 3 show center white

# Duncan runs back behind the hero, who gets up, swings and idles.
step 18
	center
	npc npc_friend_3_obj_go_left_pos_x
	anim hero revival once
	queue hero swing
	queue hero idle
	say left player 3 show white

step 19 say left duncan 1 show cyan

step 20
	center
	say left player 3 show white
