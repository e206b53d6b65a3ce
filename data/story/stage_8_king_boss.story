# Stage 8: the demon king Chaos walks up to the hero, half admits his plan, is too tired to fight after
# a sleepless night and walks off while the hero calls after him. Nothing is granted (stages.story).
# Lines: data/texts/story_8.tsv.
scene 8 king_boss

step 1
	arrive npc_boss_king_show_right
	say left player 1 pause

step 2 say right king_boss 1 pause
step 3 say left player 1 show
step 4 say right king_boss 3 show
step 5 say left player 2 show
step 6 say right king_boss 1 show
step 7 say left player 2 show
step 8 say right king_boss 3 show
step 9 say right king_boss 2 show

# He turns his back before the hero can answer.
step 10
	npc npc_boss_king_obj_go_right_and_hide
	say left player 1 show
