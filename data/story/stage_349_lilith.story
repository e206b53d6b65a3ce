# Stage 349: Lilith walks in, taunts the party and says she will take them into her world; the hero and
# Robin defy her and she walks off to wait for them. The hero turns to his companions before the battle
# with her. It grants nothing. Lines: data/texts/story_349.tsv.
scene 349 lilith

step 1
	arrive npc_lilith_show_right
	say right lilith 3 pause

# The hero's lines keep the colour the left line has: white until Robin's cyan at step 6.
step 2 say left player 1 pause center
step 3 say right lilith 2
step 4 say left player 2 center
step 5 say right lilith 2
step 6 say left robin 3 cyan

# She walks off to the right once the button shows.
step 7
	say right lilith 2
	wait 0.5
	next
	npc npc_lilith_obj_go_right_and_hide

# The hero turns to the party, and back.
step 8
	turn hero
	say left player 3 center

step 9
	turn hero
	say left robin 1 cyan
