# Stage 350: Lilith is beaten. Reeling, she begs the party to stop; the hero wavers, but Elisha, whom her
# wiles cannot sway, strikes her down in a blast and she fades away. Elisha warns that such a demon comes
# back when the world falls into turmoil. Lilith's artifact is owned when the scene ends (stages.story).
# Lines: data/texts/story_350.tsv.
scene 350 lilith

step 1
	arrive
	say left player 1 pause center white

# She reels and staggers back to the left.
step 2
	monster devil_groggy
	monster lilith_pos_x_left
	say right lilith 1 pause

step 3 say right lilith 2 pause
step 4 say left player 2 show center white
step 5 say left elisha 3 show cyan

# Elisha's blow and the blast; Lilith screams, dies and fades.
step 6
	show none
	anim friend_2 g_attack once
	sound sword_play
	wait 0.5
	fx bomb_effect_end
	sound kill_play_boss_many_play
	fx kill_effect_show
	queue friend_2 g_idle
	say right lilith 1 pause
	wait 1
	monster devil_die
	monster devil_hide
	wait 0.5
	next

step 7 say left player 2 show center white
step 8 say left elisha 1 show cyan
step 9 say left elisha 3 show cyan
step 10 say left player 2 show center white
step 11 say left player 1 show center white
