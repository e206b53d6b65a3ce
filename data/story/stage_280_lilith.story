# Stage 280: Lilith walks in and taunts Elisha, who now speaks from the party's side: she never wanted to
# be with the devils and will rid the world of them. Lilith mocks that her father's fate will not change and
# that something funny is coming, and walks off as the button shows. The end grants nothing beyond the
# progress (stages.story). Lines: data/texts/story_280.tsv.
scene 280 lilith

step 1
	arrive npc_lilith_show_right
	say right lilith 1 pause

step 2 say right lilith 2
step 3 say left elisha 1 pause cyan
step 4 say left elisha 2 cyan
step 5 say right lilith 2
step 6 say right lilith 2
step 7 say left elisha 3 cyan
step 8 say right lilith 2

# Lilith walks off to the right as the button shows.
step 9
	say left elisha 3 cyan
	wait 0.5
	next
	npc npc_lilith_obj_go_right_and_hide

step 10 say left player 1 center white
