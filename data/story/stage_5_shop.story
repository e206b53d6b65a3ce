# Stage 5: the villager the hero has saved keeps the village shop, promises a discount, is caught out
# over it and hands over gems instead; the shop opens when the scene ends (stages.story). Lines:
# data/texts/story_5.tsv.
scene 5 shop

step 1
	arrive npc_shop_show_right
	say left player 1 pause

step 2 say right people 2 pause
step 3 say right people 3
step 4 say left player 2
step 5 say right people 3

# The gems: the drop, a tenth of a second, then the button a second later.
step 6 reward gem_drop_event 0.1 1

step 7 say right people 1
