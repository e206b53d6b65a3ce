# Stage 85: the devil Mammon walks in to gloat: he has been watching the hero, whose soul has a colour he
# has never seen and covets. Duncan vows to kill him again; Mammon mocks his age and fading soul, says he
# will wait until the hero's soul is at its brightest, and walks off. The end changes nothing but the
# progress (stages.story). Lines: data/texts/story_85.tsv.
# The hero speaks from the centred bubble in white, Duncan from its usual place in cyan; every Mammon line
# opens the right bubble afresh.
scene 85 mammon

step 1
	arrive npc_mammon_show_right
	say right mammon 1 pause

step 2 say left player 1 pause center white
step 3 say right mammon 3
step 4 say right mammon 2
step 5 say left player 1 center white
step 6 say right mammon 3
step 7 say right mammon 2
step 8 say left duncan 3 cyan
step 9 say right mammon 3
step 10 say right mammon 2
step 11 say left duncan 2 cyan
step 12 say left player 3 center white
step 13 say right mammon 2

# He turns and walks off as the button shows.
step 14
	say right mammon 3
	wait 0.5
	next
	npc npc_mammon_obj_go_right_and_hide

step 15 say left player 3 center white
