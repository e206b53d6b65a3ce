# Stage 65: the devil Mammon walks in laughing, finds the hero's soul endless and wonders whether he is the
# chosen one; Duncan orders him back to his dark world, and Mammon promises the hero a welcome and walks
# off. The hero turns to Duncan, who worries at his pale face and red eyes. The end changes nothing but
# the progress (stages.story). Lines: data/texts/story_65.tsv.
scene 65 mammon

step 1
	arrive npc_mammon_show_right
	say right mammon 1 pause

step 2 say left player 3 pause center white
step 3 say right mammon 3
step 4 say right mammon 2
step 5 say left duncan 2 cyan
step 6 say right mammon 3
step 7 say left player 2 center white
step 8 say right mammon 3
step 9 say right mammon 3

# The button comes first, and Mammon walks off as it shows.
step 10
	say right mammon 3
	wait 0.5
	next
	npc npc_mammon_obj_go_right_and_hide

# The hero turns to Duncan, and back once Duncan's last line is out.
step 11
	turn hero
	say left duncan 3 cyan

step 12 say left player 1 center white

step 13
	say left duncan 3 cyan
	wait 0.5
	next
	turn hero
