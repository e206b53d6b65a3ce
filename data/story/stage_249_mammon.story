# Stage 249: Mammon has been waiting for the party. Aron vows to destroy him even at the cost of his life;
# Mammon delights in their fighting spirit, promises to take their souls and walks off to the right as his
# last line's button shows. The hero turns to the party to warn them that Mammon is unlike the others,
# Aron calls on the wolves of all the mountains, and the hero turns back to lead on. The end changes
# nothing but the progress (stages.story). Lines: data/texts/story_249.tsv.
# Mammon speaks from the right bubble in the scene's white, Aron from the left in cyan, the hero from the
# centred bubble in white.
scene 249 mammon

step 1
	arrive npc_mammon_show_right
	say right mammon 1 pause

step 2 say left aron 1 pause cyan
step 3 say left aron 2 cyan
step 4 say right mammon 3
step 5 say right mammon 3
step 6 say left player 2 center white
step 7 say right mammon 2
step 8 say right mammon 3

# He turns and walks off as the button shows.
step 9
	say right mammon 1
	wait 0.5
	next
	npc npc_mammon_obj_go_right_and_hide

# The hero turns to the party behind him, and back again to lead on.
step 10
	turn hero
	say left player 3 center white

step 11 say left aron 2 cyan

step 12
	turn hero
	say left player 1 center white
