# Stage 250: the party has beaten Mammon, who stands groggy where the battle left him and will not accept
# defeat: he fades away and leaves a bomb in his place, and his burning last form swears to destroy
# everything. Aron runs in front of the party, tells the others to hide behind him and, against the hero's
# and Robin's pleas, resolves to join his fallen comrades; his wolf comes back to stand by him, the two
# walk toward the bomb on the spot, and the blast takes them both. The hero and Robin mourn Aron, Duncan
# and Kundu. Aron is out of the party and Mammon's artifact owned when the scene ends (stages.story).
# Lines: data/texts/story_250.tsv.
# No figure walks in: the scene opens on the field as the fight left it. Mammon speaks from the raised
# right bubble in the scene's white, his burning form in red; Aron, standing in front of the party, speaks
# from the right bubble in white, the wolf from the centred left bubble in cyan.
scene 250 aron

step 1
	arrive
	say left player 3 pause center white

step 2 say right mammon 3 pause
step 3 say left aron 2 show cyan

step 4
	monster devil_groggy
	say right mammon 3 pause

step 5 say right mammon 3 pause
step 6 say left aron 1 show cyan
step 7 say right mammon 3 pause

# Mammon fades out and the bomb appears where he stood.
step 8
	show none
	center
	npc boss_king_2_hide
	fx bomb_effect_start
	wait 0.5
	say left player 3 show white

step 9 say right demon 2 show red
step 10 say left robin 2 show cyan

# Aron runs in front of the hero, facing the bomb.
step 11
	npc npc_friend_4_obj_go_right_player_front_2
	say right aron 3 show white

step 12 say right aron 3 show white
step 13 say left player 3 show center white

# The sad music; Aron turns to the party.
step 14
	player sad_music_on
	turn friend_4
	say right aron 2 show white

step 15 say right aron 3 show white
step 16 say left robin 3 show cyan

# Aron turns back to the bomb.
step 17
	turn friend_4
	say right aron 2 show white

step 18 say left player 3 show center white

# The wolf comes back from behind the party and stops just left of Aron.
step 19
	npc npc_wolf_obj_show_left_and_player_pos
	show none
	wait 1
	say left wolf 1 center cyan

step 20 say left robin 1 show cyan

# Aron turns to his wolf.
step 21
	turn friend_4
	say right aron 3 show white

step 22 say left wolf 2 center cyan
step 23 say right aron 3 show white

# Aron turns to the bomb again, and he and the wolf walk toward it on the spot until the blast.
step 24
	turn friend_4
	show none
	anim wolf walk loop
	anim friend_4 aron_b_walk loop
	wait 1.5
	say right aron 3 show white

step 25 say right aron 1 show white

# The blast takes Aron and the wolf; the wolf fades where it fell.
step 26
	show none
	center
	fx bomb_effect_end
	wait 1.5
	npc wolf_obj_hide
	wait 0.5
	say left player 3 show white

step 27 say left robin 2 show cyan
step 28 say left player 3 show center white
step 29 say left robin 2 show cyan
step 30 say left player 3 show center white
step 31 say left player 2 show center white
step 32 say left player 3 show center white
