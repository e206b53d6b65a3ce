# Stage 498: Hans comes to the party in pain. He plays it down, tells them that he must go far away
# for a while and that his successor will help them at the forge, asks them not to look for him and
# walks off; Elisha urges the party after him. It grants nothing. Lines: data/texts/story_498.tsv.
scene 498 blacksmith

step 1
	arrive npc_blacksmith_show_right
	say left player 1 pause center

step 2 say right blacksmith 1 pause
step 3 say left elisha 1 show cyan
step 4 say left robin 1 show cyan
step 5 say right blacksmith 3 show
step 6 say left elisha 1 show cyan

# The hero turns to Elisha behind him, and back to Hans.
step 7
	turn hero
	say left player 1 show center white

step 8
	turn hero
	say right blacksmith 2 show

step 9 say right blacksmith 2 show
step 10 say left player 3 show center white
step 11 say right blacksmith 3 show

# Hans walks off to the right while the hero turns to Elisha, and back to call after him.
step 12
	turn hero
	npc npc_blacksmith_go_right_and_hide
	say left elisha 3 show cyan

step 13
	turn hero
	say left player 2 show center white
