# Stage 26: an orc bars the road, names himself Kundu, the strongest orc warrior, and attacks; the hero and
# Aron beat him back. He complains of two against one, tells of the demon king enslaving the orcs, vows to
# rule the world himself, demands a fair duel next time and runs off. The end changes nothing but the
# progress (stages.story). Lines: data/texts/story_26.tsv.
scene 26 kundu

step 1
	arrive npc_friend_5_show_right
	say right ? 2 1 pause

# The hero's bubble is centred before it opens.
step 2
	center
	bubble left
	plate left player
	wait 0.1
	talk 3
	line left 2
	wait 0.5
	next

step 3 say right ? 2 show
step 4 say right kundu 3 show
step 5 say left aron 1 show cyan
step 6 say right kundu 3 show

# The fight: every blow is the striker's beat and then the target's. Kundu hits the hero, the hero hits
# back, Kundu hits him again, then Aron and the hero strike in turn; Kundu speaks when it is over.
step 7
	show none
	sound sword_play
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	wait 0.2
	anim hero damage loop
	queue hero idle
	sound kill_play_3
	fx player_damage_FX_show
	wait 0.5
	fx FX_hit
	sound sword_play
	anim hero attack_2 loop
	queue hero idle
	wait 0.2
	anim friend_5 orc_dmg loop
	queue friend_5 orc_idle
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	sound sword_play
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	wait 0.2
	anim hero damage loop
	queue hero idle
	sound kill_play_3
	fx player_damage_FX_show
	wait 0.5
	fx FX_hit
	sound sword_play
	anim friend_4 aron_attack loop
	queue friend_4 aron_idle
	wait 0.5
	anim friend_5 orc_dmg loop
	queue friend_5 orc_idle
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	fx FX_hit
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.2
	anim friend_5 orc_dmg loop
	queue friend_5 orc_idle
	sound kill_play_3
	fx kill_effect_show
	wait 0.5
	say right kundu 2 show

step 8 say left player 1 show center white
step 9 say right kundu 3 show
step 10 say right kundu 2 show
step 11 say right kundu 2 show
step 12 say left player 2 show center white
step 13 say right kundu 3 show
step 14 say right kundu 2 show

# Kundu is off before the hero speaks.
step 15
	npc npc_friend_5_obj_go_right_and_hide
	say left player 3 show center white
