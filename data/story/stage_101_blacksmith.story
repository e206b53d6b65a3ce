# Stage 101: Hans the blacksmith comes out to meet the party and hears that Duncan is dead. He blames
# himself for not having stopped the demon king; Robin and the hero comfort him and promise to fight on. He
# walks back to town when the scene ends (stages.story). Lines: data/texts/story_101.tsv.
scene 101 blacksmith

# The hero's bubble is centred before it opens.
step 1
	arrive npc_blacksmith_show_right
	center
	say left player 1 pause

step 2 say right blacksmith 3 pause
step 3 say left player 2 show center white
step 4 say right blacksmith 3 show
step 5 say left robin 1 show cyan
step 6 say left robin 2 show cyan
step 7 say right blacksmith 1 show
step 8 say left player 1 show center white
step 9 say right blacksmith 3 show
