# Stage 230: a wolf the curse has turned into a monster bars the road; Aron knows it for his old friend
# and begs it to remember him. It falls silent and walks away. It grants nothing. Lines:
# data/texts/story_230.tsv.
scene 230 wolf

step 1
	arrive npc_wolf_show_right
	say right wolf 1 pause

step 2 say left player 3 pause white
step 3 say right wolf 1
step 4 say left aron 2 cyan
step 5 say left aron 3 cyan
step 6 say right wolf 1
step 7 say left player 3 center white
step 8 say left aron 2 cyan
step 9 say right wolf 1
step 10 say left aron 2 cyan

# The wolf walks off once the button shows.
step 11
	say right wolf 1
	wait 0.5
	next
	npc npc_wolf_obj_go_right_and_hide

step 12 say left player 3 center white
step 13 say left aron 2 cyan
