# Stage 110: Chaos walks in and the hero calls him out; Kundu runs in from behind the hero to face him.
# Chaos hypnotises Kundu again: under a red aura Kundu turns on the hero and strikes him twice, until the
# aura fades and he comes to himself. Asked to fight with them, he vows to kill the demon king and joins
# when the scene ends (stages.story). Lines: data/texts/story_110.tsv.
scene 110 kundu

step 1
	arrive npc_boss_king_show_right
	say left player 1 pause center white

step 2 say right king_boss 1 pause
step 3 say right king_boss 3 show

# Kundu runs in from behind the hero and stops in front of him, facing Chaos.
step 4
	npc npc_friend_5_obj_go_right_player_front
	say left kundu 1 show cyan

step 5 say left player 1 show center white
step 6 say left kundu 3 show center cyan
step 7 say right king_boss 2 show
step 8 say right king_boss 3 show
step 9 say right king_boss 2 show

# The curse takes him: the red aura comes on and he turns to the hero for his cry, then back.
step 10
	fx friend_5_red_effect_start
	show left
	center
	plate left kundu
	turn friend_5
	colour left red
	talk 3
	line left 10
	wait 0.5
	next
	turn friend_5

# Chaos walks off laughing while Kundu stands turned; he turns back as the button shows.
step 11
	turn friend_5
	npc npc_boss_king_obj_go_right_and_hide
	say right king_boss 1 show
	wait 0.5
	next
	turn friend_5

# Kundu runs on to where Chaos stood and faces the hero.
step 12
	npc npc_friend_5_show_left
	say right kundu 3 show red

step 13 say left player 3 show center white
step 14 say left robin 1 show cyan

# Kundu's blow: no bubble while it lands; the hero speaks half a second later.
step 15
	show none
	sound sword_play
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	sound kill_play_3
	fx player_damage_FX_show
	anim hero damage once
	queue hero idle
	wait 0.5
	say left player 1 show center white

step 16
	show none
	sound sword_play
	anim friend_5 orc_attack_1 loop
	queue friend_5 orc_idle
	sound kill_play_3
	fx player_damage_FX_show
	anim hero damage once
	queue hero idle
	wait 0.5
	say left player 3 show center white

step 17 say right kundu 1 show red

# The aura goes out; Kundu looks about him, turned away, and back again as the button shows.
step 18
	fx friend_5_red_effect_stop
	turn friend_5
	say right kundu 3 show white
	wait 0.5
	next
	turn friend_5

step 19
	turn friend_5
	say right kundu 3 show white
	wait 0.5
	next
	turn friend_5

step 20 say left player 1 show center white
step 21 say right kundu 2 show white
step 22 say left robin 2 show cyan
step 23 say left player 2 show center white
step 24 say left robin 3 show cyan
step 25 say right kundu 3 show white
step 26 say right kundu 2 show white
step 27 say right kundu 2 show white
