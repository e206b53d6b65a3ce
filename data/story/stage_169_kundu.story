# Stage 169: an orc of Kundu's tribe runs in: it smells the demon king, and the stars of the warrior of the
# sky blurred last night. Kundu will fight him alone and laughs at the omen; the orc runs off with a last
# warning. It grants nothing. Lines: data/texts/story_169.tsv.
scene 169 kundu

step 1
	arrive npc_orc_show_right
	say right orc 3 pause

# Kundu's colour is set after the pause.
step 2
	bubble left
	plate left kundu
	wait 0.1
	colour left cyan
	talk 1
	line left 2
	wait 0.5
	next

step 3 say left player 1 show center white
step 4 say left kundu 2 show cyan
step 5 say right orc 2 show
step 6 say right orc 2 show
step 7 say left kundu 1 show cyan
step 8 say left kundu 1 show cyan
step 9 say right orc 2 show

# The orc runs off while the hero speaks.
step 10
	npc npc_orc_go_right
	say left player 1 show center white
