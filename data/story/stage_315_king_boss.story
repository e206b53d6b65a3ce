# Stage 315: Chaos finds the party alive after their defeat and, scorning Ares for sparing them, fells the
# hero. Elisha's cries to her father halt him in a white flash; he calls on Lilith, who steps in from the
# left while he walks off. Lilith wants to fight all three and leaves when the hero does not get up; once
# the foes are gone he rises as if nothing had happened. It grants nothing. Lines: data/texts/story_315.tsv.
scene 315 king_boss

step 1
	arrive npc_boss_king_show_right
	say right king_boss 2 pause

step 2 say right king_boss 3 show
step 3 say left player 1 pause center white

# Chaos strikes, the hero hits back once, and two more blows fell him; he lies in front of the others.
step 4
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
	wait 1
	say left elisha 1 show cyan

# Her voice reaches him: the big white flash once the button shows.
step 5
	say left elisha 3 show cyan
	wait 0.5
	next
	fx bg_white_on_big

# Chaos reels where he stands, twice.
step 6
	npc npc_king_boss_bounce
	say right king_boss 2 show

step 7
	npc npc_king_boss_bounce
	say right king_boss 2 show

# Lilith steps in from the left, past the hero, and speaks from the raised left bubble; a second after
# the button shows, Chaos backs off to the right.
step 8 runs_on
	show left
	center
	npc npc_lilith_obj_show_left
	raise left
	plate left lilith
	colour left red
	talk 3
	line left 8
	wait 0.5
	next
	wait 0.5
	wait 0.5
	npc npc_boss_king_obj_go_right_stage_170

step 9 say right king_boss 3 show

# Lilith takes her place on the right while Chaos walks off.
step 10
	show right
	npc npc_lilith_obj_go_right_and_right_pos
	npc npc_boss_king_obj_go_right_and_hide
	plate right lilith
	colour right red
	talk 1
	line right 10
	wait 0.5
	next

step 11 say right lilith 2 show red
step 12 say right lilith 2 show red
step 13 say left elisha 3 show lower cyan
step 14 say right lilith 3 show red
step 15 say right lilith 2 show red

# The hero lies still.
step 16 say left player 1 show white
step 17 say right lilith 1 show red
step 18 say left player 1 show white
step 19 say right lilith 3 show red
step 20 say right lilith 2 show red

# She walks off to the right once the button shows.
step 21
	say right lilith 3 show red
	wait 0.5
	next
	npc npc_lilith_obj_go_right_and_hide

step 22 say left robin 3 show cyan
step 23 say left player 1 show white
step 24 say left robin 1 show cyan

# The foes gone, the hero gets up.
step 25
	anim hero revival once
	queue hero idle
	depth hero -7
	say left player 3 show center white

step 26 say left robin 1 show cyan
step 27 say left elisha 1 show cyan
