# Stage 35: the devil Lilith finds the party resting, teases the hero and Robin as little children, says
# she has come to watch the world fall, spares them for being cute and walks off. The hero is smitten and
# Robin calls him back to his senses. It grants nothing. Lines: data/texts/story_35.tsv.
scene 35 lilith

step 1
	arrive npc_lilith_show_right
	say right lilith 1 pause

step 2 say left player 1 pause center
step 3 say left robin 2 cyan
step 4 say right lilith 2
step 5 say left robin 3 cyan
step 6 say right lilith 2
step 7 say left robin 3 cyan
step 8 say right lilith 2
step 9 say left robin 1 cyan

# She says goodbye and is on her way as soon as the button shows.
step 10
	say right lilith 3
	wait 0.5
	next
	npc npc_lilith_obj_go_right_and_hide

step 11 say left player 1 center white

# The hero turns round to Robin, who tells him off.
step 12
	turn hero
	say left robin 3 cyan

step 13 say left player 3 center white
step 14 say left robin 1 cyan

# He gives in and turns back to the road as the button shows.
step 15
	say left player 1 center white
	wait 0.5
	next
	turn hero
