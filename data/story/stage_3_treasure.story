# Stage 3: the villager the hero has saved collects artifacts, shrugs off his clumsy advances and
# hands over gems; the artifacts open when the scene ends (stages.story). Lines: data/texts/story_3.tsv.
scene 3 treasure

# The villager speaks first.
step 1
	arrive npc_people_treasure_show_right
	say right people 3 pause

step 2 say left player 2 pause
step 3 say left player 2 pause
step 4 say right people 1
step 5 say right people 3
step 6 say left player 2
step 7 say right people 2

# The gems, and the button a second later.
step 8 reward gem_drop_event 1

step 9 say right people 3
