# Stage 95: the masked rival runs in and blocks the party again, calling the hero weak. The hero, grown
# stronger, fights two short duels with him, both landing blows; Duncan stops the fight and asks to see the
# rival's face, and the rival runs off without a word. The masked rival speaks as "?"; the end stores the
# walk off and the progress (stages.story). Lines: data/texts/story_95.tsv.
scene 95 friend_2

step 1
	arrive npc_friend_2_show_right
	say left player 1 pause center

step 2 say right ? 3 pause

step 3
	anim hero swing loop
	queue hero idle
	say left player 2 show center

# The first duel: the hero strikes, the rival flinches and strikes back, twice over.
step 4
	show none
	fx FX_hit
	sound sword_play
	anim hero attack_1 loop
	queue hero idle
	wait 0.3
	anim friend_2 bad_dmg loop
	queue friend_2 bad_idle
	wait 0.5
	sound sword_play
	anim friend_2 bad_attack_1 loop
	queue friend_2 bad_idle
	wait 0.5
	anim hero damage loop
	queue hero idle
	sound kill_play_3
	fx player_damage_FX_show
	wait 0.5
	fx FX_hit
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.1
	anim friend_2 bad_dmg loop
	queue friend_2 bad_idle
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	sound sword_play
	anim friend_2 bad_attack_1 loop
	queue friend_2 bad_idle
	wait 0.3
	anim hero damage loop
	queue hero idle
	sound kill_play_3
	fx player_damage_FX_show
	wait 0.5
	say right ? 1 show

step 5 say left player 2 show center
step 6 say left player 3 show center

# The second duel: the hero's blow, the rival's answer, and a last blow of the hero's.
step 7
	show none
	fx FX_hit
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.3
	anim friend_2 bad_dmg loop
	queue friend_2 bad_idle
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	sound sword_play
	anim friend_2 bad_attack_1 loop
	queue friend_2 bad_idle
	wait 0.3
	sound sword_play
	anim hero damage loop
	queue hero idle
	sound kill_play_3
	fx player_damage_FX_show
	wait 0.5
	fx FX_hit
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.3
	anim friend_2 bad_dmg loop
	queue friend_2 bad_idle
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	say right ? 1 show

step 8 say left player 3 show center
step 9 say left duncan 2 show cyan
step 10 say right ? 1 pause
step 11 say left duncan 3 show cyan

# Silence, and the rival runs off as the button shows.
step 12
	say right ? 1 pause
	wait 0.5
	next
	npc npc_friend_2_go_right

# No colour of his own: the hero's line keeps the cyan Duncan's left on the left side.
step 13 say left player 1 show center
step 14 say left duncan 1 show cyan
