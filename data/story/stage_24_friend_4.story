# Stage 24: Aron again, lost for hours on a road that runs only left or right; the hero offers to help him
# look for the warrior of his tribe, and Aron joins when the scene ends (stages.story). Lines:
# data/texts/story_24.tsv.
scene 24 friend_4

step 1
	arrive npc_friend_4_show_right
	say left player 2 1 pause

step 2 say right aron 3 pause
step 3 say right aron 2
step 4 say left player 1 show
step 5 say right aron 1 show
step 6 say left player 1 show
step 7 say right aron 1 show
