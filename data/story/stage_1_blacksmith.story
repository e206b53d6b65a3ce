# Stage 1: a man cut off from town by the monsters turns out to be the blacksmith, who offers to mend the
# hero's broken weapon. His forge opens when the scene ends (stages.story). Lines: data/texts/story_1.tsv.
scene 1 blacksmith

step 1
	arrive npc_blacksmith_show_right
	say left player 1 pause

step 2 say right ? 2 pause
step 3 say left player 2
step 4 say right ? 3
step 5 say left player 2
step 6 say right ? 1
step 7 say right ? 2

# Named at last, he sets to work on the spot while he speaks.
step 8
	say right blacksmith 2
	npc npc_blacksmith_ani_work

step 9 say left player 2
step 10 say left player 1
