# Stage 38: Kundu runs in and wants the demon king for himself; the hero strikes a bargain: the party
# clears away the lesser monsters and the demon king is Kundu's. He joins when the scene ends
# (stages.story). Lines: data/texts/story_38.tsv.
scene 38 kundu

step 1
	arrive npc_friend_5_show_right
	say right kundu 1 pause

step 2 say left player 1 pause center
step 3 say right kundu 3 show
step 4 say left robin 2 show cyan
step 5 say right kundu 2 show
step 6 say left player 3 show center white
step 7 say left player 2 show center white
step 8 say right kundu 3 show
step 9 say left player 2 show center white
step 10 say right kundu 1 show
step 11 say right kundu 1 show
step 12 say left player 2 show center white
step 13 say right kundu 2 show
step 14 say right kundu 2 show
step 15 say left robin 2 show cyan
step 16 say left player 3 show center white
