# Stage 10: a soldier of the kingdom thanks the hero, promises a reward from the king and the prince
# and asks to be looked up in town; the achievements open when the scene ends (stages.story). Lines:
# data/texts/story_10.tsv.
scene 10 archive

# The soldier speaks first.
step 1
	arrive npc_soldier_1_show_right
	say right soldier 1 pause

step 2 say left player 2 pause
step 3 say right soldier 3 show
step 4 say right soldier 2 show
step 5 say right soldier 1 show
step 6 say right soldier 2 show
step 7 say left player 2 show
step 8 say right soldier 1 show
