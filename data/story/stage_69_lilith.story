# Stage 69: the devil Lilith charms the hero and mocks Duncan, who has spoiled her fun since the old days;
# she warns that Chaos lies ahead and walks off. The hero, turned to Duncan, insists he meant it until
# Duncan offers to knock sense into him. The end changes nothing but the progress (stages.story).
# Lines: data/texts/story_69.tsv.
scene 69 lilith

step 1
	arrive npc_lilith_show_right
	say right lilith 1 pause

# The left line is still the white the scene began with.
step 2 say left player 1 pause center
step 3 say left duncan 2 cyan
step 4 say right lilith 2
step 5 say left duncan 3 cyan
step 6 say right lilith 2
step 7 say left player 3 center white
step 8 say right lilith 2
step 9 say left duncan 3 cyan
step 10 say right lilith 2

# The button comes first, and Lilith walks off as it shows.
step 11
	say right lilith 3
	wait 0.5
	next
	npc npc_lilith_obj_go_right_and_hide

# The hero turns to Duncan, and back once his last line is out.
step 12
	turn hero
	say left duncan 2 cyan

step 13 say left player 3 center white
step 14 say left duncan 2 cyan

step 15
	say left player 3 center white
	wait 0.5
	next
	turn hero
