# Stage 300: Chaos walks in and strikes the party down in one fight; the hero falls. Ares walks in, halts
# him and claims the party for himself, and Chaos, pleased that Ares casts off his humanity, walks off.
# Ares tells the prince to go far away and warns that he will kill him if they meet again, and walks off
# too; Lilith, who watched from hiding, mocks the party and goes, and the hero gets up. The end grants
# nothing beyond the progress (stages.story). Lines: data/texts/story_300.tsv.
scene 300 king_boss

step 1
	arrive npc_boss_king_show_right
	say left player 1 pause center white

step 2 say right king_boss 2 pause
step 3 say left robin 2 show cyan
step 4 say right king_boss 3 show
step 5 say right king_boss 3 show

# The fight: Chaos strikes, the hero, Robin and Elisha strike back, and Chaos's last blow fells the hero.
step 6
	show none
	sound sword_play
	anim king_boss attack_2 loop
	queue king_boss idle
	wait 0.3
	sound kill_play_3
	fx player_damage_FX_show
	anim hero damage once
	queue hero idle
	wait 0.5
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.1
	sound kill_play
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.5
	sound sword_play
	anim friend_1 m_attack loop
	queue friend_1 m_idle
	wait 0.3
	anim friend_2 g_attack loop
	queue friend_2 g_idle
	wait 0.2
	sound kill_play
	fx kill_effect_show
	wait 0.3
	sound kill_play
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
	anim hero damage once
	queue hero idle
	wait 0.5
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.1
	sound kill_play
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.3
	sound sword_play
	anim king_boss attack_1 loop
	queue king_boss idle
	wait 0.2
	sound kill_play_3
	fx player_damage_FX_show
	anim hero damage once
	queue hero idle
	wait 0.3
	sound sword_play
	anim king_boss attack_2 loop
	queue king_boss idle
	wait 0.4
	sound kill_play_3
	fx player_damage_FX_show
	depth hero -6.5
	anim hero die once
	say left player 1 show

step 7 say right king_boss 1 show

# Ares calls out from the raised left bubble and walks in from the left as the button shows.
step 8
	say left ares 1 show raise white
	wait 0.5
	next
	npc npc_ares_obj_show_left_and_player_pos

step 9 say right king_boss 3 show
step 10 say left ares 3 show raise white
step 11 say right king_boss 1 show
step 12 say right king_boss 2 show
step 13 say right king_boss 2 show

# Chaos walks off; Ares steps past the hero and turns to the party.
step 14
	show none
	npc npc_boss_king_obj_go_right_and_hide
	npc npc_ares_obj_go_right_and_pos_right
	wait 1
	say right ares 1 show

step 15 say left robin 1 show lower cyan
step 16 say left robin 2 show cyan
step 17 say right ares 3 show
step 18 say left robin 2 show cyan
step 19 say right ares 2 show
step 20 say right ares 2 show
step 21 say left robin 2 show cyan
step 22 say right ares 1 show

# Ares walks off.
step 23
	show none
	npc npc_ares_obj_go_right_and_hide
	wait 0.5
	say left robin 1 show cyan

# Lilith walks in from the left, where she watched from hiding.
step 24
	npc npc_lilith_obj_show_left
	say left lilith 3 show center raise red

step 25 say left robin 3 show lower cyan
step 26 say right lilith 2 show red
step 27 say right lilith 2 show red

# As the button shows the hero gets up and Lilith walks off.
step 28
	say right lilith 1 show red
	wait 0.5
	next
	anim hero revival once
	queue hero idle
	depth hero -7
	npc npc_lilith_obj_go_right_and_hide

step 29 say left player 1 show center white
step 30 say left robin 3 show cyan
