# Stage 55: the fallen hero Ares meets his old comrade Duncan. Duncan reproaches him for the greed that made
# him a demon and a traitor; Ares invites him to join, declines the fight and walks off, warning that they
# will meet as enemies. The hero turns to Duncan, who says Ares is only a demon now. The end changes
# nothing but the progress (stages.story). Lines: data/texts/story_55.tsv.
scene 55 ares

step 1
	arrive npc_ares_show_right
	say right ares 3 pause

step 2 say left duncan 2 pause cyan
step 3 say left player 3 center white
step 4 say right ares 2
step 5 say right ares 2
step 6 say left duncan 2 cyan
step 7 say right ares 3
step 8 say left duncan 2 cyan
step 9 say right ares 2
step 10 say left duncan 1 cyan
step 11 say right ares 2
step 12 say right ares 2

# The button comes first, and Ares walks off as it shows.
step 13
	say right ares 3
	wait 0.5
	next
	npc npc_ares_obj_go_right_and_hide

# The hero turns to Duncan, and back once his last line is out.
step 14
	turn hero
	say left player 2 center white

step 15 say left duncan 3 cyan

step 16
	say left player 1 center white
	wait 0.5
	next
	turn hero
