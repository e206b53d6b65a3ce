# Stage 99: the masked rival runs in once more. Asked why he helps the monsters, the rival denies it and,
# turning to Duncan, begs him not to come for fear of losing him; Duncan is taken aback. The rival only
# warns that he will fight with all his strength and runs off, and Duncan thinks he knows the voice. The
# masked rival speaks as "?"; the end stores the walk off and the progress (stages.story).
# Lines: data/texts/story_99.tsv.
scene 99 rival

step 1
	arrive npc_friend_2_show_right
	say left player 1 pause center

step 2 say left player 2 show
step 3 say right ? 1 pause
step 4 say right ? 2 pause
step 5 say left duncan 2 show cyan
step 6 say right ? 3 pause
step 7 say left player 2 show center white
step 8 say right ? 2 show

# The rival runs off before Duncan speaks.
step 9
	npc npc_friend_2_go_right
	say left duncan 2 show cyan

step 10 say left duncan 3 show cyan
