# Stage 500: the final battle's end. Chaos, beaten, boasts that he cannot die; Elisha calls to her father
# and Hans surfaces, his figure and the demon king's taking turns on one spot while he begs to be killed.
# The hero strikes the last blow, Chaos dies in a blast, and Hans's spirit thanks him, warns of the being
# that gives birth to demon kings, bids Elisha farewell and fades. The party vows to destroy that being,
# and the ending panel drops in, stays 3 s and leaves, pressing on by itself. The end grants the king's
# sword (stages.story). Lines: data/texts/story_500.tsv.
scene 500 blacksmith

step 1
	arrive
	say right king_boss 3 pause

step 2
	anim king_boss idle loop
	say right king_boss 2 show

step 3 say left player 3 pause center white
step 4 say right king_boss 2 show
step 5 say right king_boss 1 show

# Elisha's plea: a white flash, and Hans fades in where the demon king stood.
step 6
	say left elisha 2 show cyan
	wait 0.5
	fx bg_white_on_big
	wait 1
	npc npc_blacksmith_overlab_show
	next

# From here to step 17 the demon king flickers over Hans once the button shows; Chaos takes the spot
# back for his lines (steps 8, 11 and 18) and Hans returns after them.
step 7
	show none
	wait 0.5
	say right blacksmith 3 show white
	wait 0.5
	next
	npc king_boss_overlab

step 8
	show none
	npc npc_blacksmith_overlab_hide
	wait 0.5
	say right king_boss 1 show red

step 9
	player sad_music_on
	show none
	npc npc_blacksmith_overlab_show
	wait 0.5
	say right blacksmith 3 show white
	wait 0.5
	next
	npc king_boss_overlab

step 10
	npc king_boss_overlab
	say left elisha 3 show cyan
	wait 0.5
	next
	npc king_boss_overlab

step 11
	show none
	npc npc_blacksmith_overlab_hide
	wait 0.5
	say right king_boss 1 show red

step 12
	show none
	npc npc_blacksmith_overlab_show
	wait 0.5
	say right blacksmith 2 show white
	wait 0.5
	next
	npc king_boss_overlab

step 13
	say left player 3 show center white
	wait 0.5
	next
	npc king_boss_overlab

step 14
	say right blacksmith 2 show white
	wait 0.5
	next
	npc king_boss_overlab

step 15
	say right blacksmith 3 show white
	wait 0.5
	next
	npc king_boss_overlab

step 16
	say left player 3 show center white
	wait 0.5
	next
	npc king_boss_overlab

step 17
	say left player 3 show center white
	wait 0.5
	next
	npc king_boss_overlab

step 18
	show none
	npc npc_blacksmith_overlab_hide
	wait 0.5
	say right king_boss 1 show red

# The last blow: the hero's strike, a fifth of a second of slow motion (0.1 s of game time), and the blast
# that fells the demon king and at its end takes his figure away.
step 19
	show none
	anim hero attack_4 loop
	queue hero idle
	sound kill_play_boss_many_play
	wait 0.2
	time_scale 0.2
	fx bg_white_on_void_2
	wait 0.1
	time_scale 1
	fx bomb_effect_start
	fx bomb_effect_end
	npc npc_boss_king_die
	wait 0.5
	say right king_boss 1 show red

# Hans's spirit flickers in and out on his spot until step 35 lets it fade.
step 20
	npc npc_blacksmith_ghost
	say right blacksmith 3 show white

step 21 say left elisha 3 show cyan
step 22 say left player 1 show center white
step 23 say right blacksmith 3 show white
step 24 say right blacksmith 2 show white
step 25 say right blacksmith 3 show white
step 26 say left player 1 show center white
step 27 say right blacksmith 3 show white
step 28 say right blacksmith 3 show white
step 29 say right blacksmith 2 show white
step 30 say left elisha 3 show cyan
step 31 say right blacksmith 3 show white
step 32 say left elisha 2 show cyan
step 33 say right blacksmith 3 show white
step 34 say right blacksmith 2 show white

step 35
	npc blacksmith_ghost_bool_off
	say right blacksmith 3 show white

step 36 say left elisha 3 show cyan
step 37 say left player 2 show center white
step 38 say left player 3 show center white
step 39 say left elisha 2 show cyan
step 40 say left elisha 2 show cyan
step 41 say left robin 2 show cyan
step 42 say left player 1 show center white

# The ending panel drops into view, stays 3 s with the item burst and leaves; the step presses on itself.
step 43 no_next
	show none
	ending down
	sound item_get_play
	fx FX_item_get_play
	wait 3
	ending up
	press
