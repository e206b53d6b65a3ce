# Stage 270: Elisha runs in once more. The hero and Robin plead with her: the monsters grow stronger, many
# will die before she saves her father alone, and she is the hero's old friend. She wavers, wishes only to
# live happily with her father, and Robin answers that together there is hope. She joins the party when
# the scene ends (stages.story). Lines: data/texts/story_270.tsv.
scene 270 rival

step 1
	arrive npc_friend_2_show_right
	say left player 2 pause center

step 2 say left player 3 show center white
step 3 say right elisha 1 pause
step 4 say left robin 2 show cyan
step 5 say right elisha 1 show
step 6 say left player 3 show center white
step 7 say left player 2 show center white
step 8 say left player 1 show center white
step 9 say left player 3 show center white
step 10 say right elisha 1 show
step 11 say left player 2 show center white
step 12 say right elisha 2 show
step 13 say right elisha 2 show
step 14 say left robin 2 show cyan
step 15 say left player 3 show center white
