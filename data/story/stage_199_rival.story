# Stage 199: the masked rival runs in, surprised to meet the party, and will not say who he is nor why he
# helps the demon king. He turns away and runs off; the hero means to follow. He is out of the party when
# the scene ends (stages.story). Lines: data/texts/story_199.tsv.
scene 199 rival

step 1
	arrive npc_friend_2_show_right
	say right ? 3 pause

step 2 say left player 2 pause center
step 3 say right ? 1 show
step 4 say left robin 2 show cyan
step 5 say left player 2 show center white
step 6 say left player 2 show center white
step 7 say right ? 1 show
step 8 say left robin 3 show cyan

# He turns to go ...
step 9
	npc npc_friend_2_dir_right
	say right ? 3 show

# ... and runs off to the right.
step 10
	npc npc_friend_2_go_right
	say left player 1 show center white
