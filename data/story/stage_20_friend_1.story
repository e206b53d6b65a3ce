# Stage 20: Robin looks the hero up again, finds him stronger and hands him armor 2, then runs off on his
# own; the hero decides he must be rich. The armor is the end's to grant (stages.story). Lines:
# data/texts/story_20.tsv.
scene 20 friend_1

step 1
	arrive npc_friend_1_show_right
	say right robin 1 1 pause

step 2 say left player 1 pause
step 3 say right robin 1 show
step 4 armor_notice 2 2.5

# He lets the line stand a second before he runs; the button comes while he is still on his way.
step 5
	say right robin 2 show
	wait 1
	npc npc_friend_1_obj_go_right_and_hide
	wait 0.5
	next

step 6 say left player 1 show
