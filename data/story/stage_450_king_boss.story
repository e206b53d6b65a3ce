# Stage 450: Chaos walks up to the party and beats it; the hero falls. Ares walks in from the left and
# strikes Chaos, defies him, duels him and fells him for a moment, then turns to send the prince away and
# is struck down from behind. Chaos walks off as the sad music starts. The dying Ares keeps his old vow:
# the summon box shows him, he fades where he lies, and Robin mourns him. Ares is owned as a summon when
# the scene ends (stages.story). Lines: data/texts/story_450.tsv.
scene 450 king_boss

step 1
	arrive npc_boss_king_show_right
	say left player 1 pause center white

step 2 say right king_boss 3 pause
step 3 say left robin 1 show cyan
step 4 say right king_boss 3 show
step 5 say right king_boss 3 show

# The party's defeat: Chaos and the hero trade blows, Robin and Elisha strike once, and the hero falls in
# front of the others.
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
	anim hero attack_2 loop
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
	anim friend_2 g_attack loop
	queue friend_2 g_idle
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

# Ares walks in from the left while he strikes Chaos twice.
step 8
	npc npc_ares_obj_show_left_and_player_pos
	show none
	wait 0.5
	sound sword_play
	anim ares attack_2 once
	queue ares idle
	wait 0.5
	sound kill_play
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.3
	sound sword_play
	anim ares attack_1 once
	queue ares idle
	wait 0.2
	sound kill_play
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	say right king_boss 3 show

# Ares speaks from the centred, raised left bubble while he stands against Chaos.
step 9 say left ares 2 show center raise white
step 10 say right king_boss 2 show
step 11 say left ares 1 show center raise white
step 12 say right king_boss 2 show
step 13 say left ares 3 show center raise white

# The duel.
step 14
	show none
	sound sword_play
	anim ares attack_1 once
	queue ares idle
	wait 0.2
	sound kill_play
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.5
	sound sword_play
	anim ares attack_2 once
	queue ares idle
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
	sound kill_play_3
	fx player_damage_FX_show
	anim ares damage once
	queue ares idle
	wait 0.5
	sound sword_play
	anim ares attack_1 once
	queue ares idle
	wait 0.2
	sound kill_play
	fx kill_effect_show
	anim king_boss damage loop
	queue king_boss idle
	wait 0.5
	say right king_boss 1 show

# Chaos falls, and stays down until step 18.
step 15
	show none
	sound sword_play
	anim ares attack_1 once
	queue ares idle
	wait 0.2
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
	anim ares damage once
	queue ares idle
	wait 0.5
	sound sword_play
	anim ares attack_2 once
	queue ares idle
	wait 0.2
	sound kill_play
	fx kill_effect_show
	anim king_boss die once
	wait 0.5
	say right king_boss 2 show

step 16 say left ares 2 show center raise white

# Ares turns his back on Chaos to speak to the prince.
step 17
	turn ares
	say left ares 2 show center raise white

# Chaos is on his feet again behind him.
step 18
	anim king_boss idle loop
	say left robin 1 show lower cyan

# Ares is struck down from behind: he stays just behind Chaos while Chaos strikes, and falls in front of him.
step 19
	show none
	wait 0.5
	sound sword_play
	anim king_boss attack_1 loop
	queue king_boss idle
	depth_of ares king_boss 0.0001
	wait 0.2
	turn ares
	sound kill_play_3
	fx player_damage_FX_show
	anim ares damage once
	queue ares idle
	depth_of ares king_boss -0.0001
	wait 0.5
	sound sword_play
	anim king_boss attack_2 loop
	queue king_boss idle
	depth_of ares king_boss 0.0001
	wait 0.7
	turn ares
	sound kill_play_3
	fx player_damage_FX_show
	anim ares die once
	depth_of ares king_boss -0.0001
	say left ares 1 show center raise white

step 20 say right king_boss 3 show

# Chaos walks off to the right as the sad music starts.
step 21
	player sad_music_on
	npc npc_boss_king_obj_go_right_and_hide
	say left robin 1 show lower cyan

# Ares staggers up after Chaos, and collapses again beside the party.
step 22
	turn ares
	x_of_hero ares 400
	anim ares groggy once
	say right ares 3 show

step 23
	sound kill_play_boss_many_play
	fx kill_effect_show
	x_of_hero ares 150
	turn ares
	anim ares die once
	say right ares 1 show

# The hero gets up.
step 24
	anim hero revival once
	queue hero idle
	depth hero -7
	say left robin 3 show lower cyan

step 25 say right ares 3 show
step 26 say right ares 2 show
step 27 say left robin 1 show lower cyan
step 28 say right ares 2 show

# The summon box shows Ares; the button opens while the box is still flying out.
step 29 reward summon_ares_get 4

step 30 say right ares 3 show

# His last word: the blast and the flash come with the button.
step 31
	say right ares 3 show
	wait 0.5
	next
	sound kill_play_boss_many_play
	fx kill_effect_show

step 32 say left robin 2 show lower cyan

# Ares fades where he lies.
step 33
	npc ares_hide_corou_start
	say left robin 3 show lower cyan

step 34 say left robin 2 show lower cyan
