# Stage 39: an orc of Kundu's band runs in and asks whether he has betrayed the tribe; Kundu passes the
# humans off as his underlings and sends the orc away, and the hero, silent throughout, is congratulated on
# joining without a test. It grants nothing. Lines: data/texts/story_39.tsv.
scene 39 kundu

step 1
	arrive npc_orc_show_right
	say right orc 3 pause

step 2 say right orc 1 show

# Kundu answers from the party's side; his colour comes after the pause, while the line is still empty.
step 3
	bubble left
	plate left kundu
	wait 0.1
	colour left cyan
	talk 1
	line left 3
	wait 0.5
	next

step 4 say left kundu 2 show cyan
step 5 say left kundu 2 show cyan
step 6 say right orc 2 show
step 7 say left player 1 show center white
step 8 say left kundu 1 show cyan
step 9 say right orc 1 show

# The orc runs off and the hero turns round to Kundu, still silent.
step 10
	center
	npc npc_orc_go_right
	turn hero
	say left player 1 show white

step 11 say left kundu 3 show cyan
step 12 say left kundu 2 show cyan

step 13
	center
	turn hero
	say left player 1 show white
