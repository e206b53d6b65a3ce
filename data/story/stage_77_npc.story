# Stage 77: a villager the hero rescued walks in, thanks him and hands over a garment, armor 4. The hero
# teases that it is out of date and asks for the newest model; the villager names a price, the hero takes
# it back as a joke. The villager walks off and the armor is owned when the scene ends (stages.story).
# Lines: data/texts/story_77.tsv.
scene 77 npc

step 1
	arrive npc_extra_show_right
	say right people 1 pause

step 2 say right people 2 show

# The garment handed over: the notice alone, no bubble.
step 3 armor_notice 4 3

step 4 say left player 2 pause
step 5 say left player 2 show
step 6 say right people 3 show
step 7 say right people 2 show
step 8 say left player 2 show
step 9 say right people 2 show
