# Stage 180: Aron runs in alone. His comrades are all dead, killed by Mammon, and he is the last of the wolf
# tribe; the hero asks him to join. He comes to the party's side and joins when the scene ends
# (stages.story). Lines: data/texts/story_180.tsv.
scene 180 friend_4

step 1
	arrive npc_friend_4_show_right
	say left player 1 pause center

step 2 say right aron 1 pause
step 3 say left player 2 show center
step 4 say right aron 3 show
step 5 say right aron 3 show
step 6 say left robin 2 show cyan
step 7 say right aron 2 show
step 8 say left player 1 show center white
step 9 say left player 2 show center white
step 10 say right aron 3 show
step 11 say right aron 2 show
step 12 say left player 3 show center white
