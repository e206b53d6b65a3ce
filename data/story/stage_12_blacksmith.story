# Stage 12: the blacksmith Hans passes on his way back to town and finds his old comrade Duncan in the
# party. Duncan begs him for a second armor; the monsters have made iron ore scarce, and the hero promises
# to help. Hans walks off when the scene ends (stages.story). Lines: data/texts/story_12.tsv.
# Every line of the hero stands in the centred bubble, placed before anything else in its step.
scene 12 blacksmith

step 1
	center
	arrive npc_blacksmith_show_right
	say left player 1 pause

step 2 say left duncan 2 show cyan
step 3 say right blacksmith 3 pause

# The hero turns to the two of them.
step 4
	center
	turn hero
	say left player 1 show white

step 5 say left duncan 2 show cyan
step 6 say left duncan 3 show cyan
step 7 say left duncan 3 show cyan
step 8 say left duncan 2 show cyan

# ...and back to Hans for his answer.
step 9
	turn hero
	say right blacksmith 2 show

step 10
	center
	say left player 3 show white

step 11 say right blacksmith 3 show
step 12 say left duncan 2 show cyan
