# Stage 399: on the eve of the fight, Ares walks up to the prince. Robin will not give way: they will strike
# him down and go on; Ares, with regret, promises to show them true strength and walks off. The hero turns
# to the party to ask whether all are ready, and turns back to the road. It grants nothing.
# Lines: data/texts/story_399.tsv.
scene 399 ares

step 1
	arrive npc_ares_show_right
	say right ares 3 pause

step 2 say left robin 2 pause cyan
step 3 say right ares 2
step 4 say left robin 2 cyan
step 5 say left robin 2 cyan
step 6 say right ares 3
step 7 say right ares 3
step 8 say right ares 3

# Ares walks off to the right; the hero turns round to the party, and back as the last button shows.
step 9
	npc npc_ares_obj_go_right_and_hide
	turn hero
	say left player 2 center white

step 10 say left robin 3 cyan

step 11
	say left robin 1 center cyan
	wait 0.5
	next
	turn hero
